# One Debian package, personality-tests, holding the three programs: they are released together, need
# the same libraries, and the summary reads what the other two save. Built from the install rules
# with `cpack -G DEB` or the `package` target in the build folder.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME personality-tests)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Personality tests team")
# ".invalid" is reserved never to resolve (as ".local" in the desktop ids), so the address belongs to
# no real person or organisation; as a two-part name it is still a well-formed mail host.
set(CPACK_PACKAGE_CONTACT "Personality tests team <noreply@personality-tests.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Personality questionnaires in Russian: Darmik101, Сорвел 187 and a summary")
# CPack puts the summary line in front of this.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"Darmik101 (program DarmikEPI) presents 57 statements answered yes or no,
scores extraversion, neuroticism and sincerity, and saves the result as text.
.
Сорвел 187 (program Sorvel187) presents 187 questions with three answers each,
scores sixteen personality factors as stens by norms for sex and age, derives
four second-order values, saves a text report and draws a personality profile
that can be saved as a JPEG picture.
.
Сводка результатов (program ResultsSummary) reads the files the other two
save for a group of respondents, shows them in one table per program with
the group's figures, and exports them as an Excel workbook or a CSV file.
.
The programs appear in the application menu under Education.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)

# Debian's own package names. The library versions are those dpkg-shlibdeps finds for the binaries
# on Debian 12, with Qt at the 6.4 the build asks for; the test DebianPackage checks that every library
# the programs load is here. qt6-qpa-plugins holds the xcb platform plugin, without which no window opens;
# fonts-liberation stands in for Arial; qt6-translations-l10n gives Qt's own texts in Russian;
# libxlsxwriter4 writes the summary's workbooks.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libc6 (>= 2.34), libstdc++6 (>= 5), libgcc-s1 (>= 3.0), libqt6core6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6widgets6 (>= 6.4), libqt6printsupport6 (>= 6.4), qt6-qpa-plugins, libjpeg62-turbo (>= 1.3.1), libfontconfig1 (>= 2.12.6), fonts-liberation, qt6-translations-l10n, libxlsxwriter4 (>= 1.1.4)")

include(CPack)
