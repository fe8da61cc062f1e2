#include "InstancePlatform.h"

#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QStringList>

namespace shell::instance {

namespace {

// The file a platform plugin of Qt's own is installed as ("libqxcb.so"); the generic Wayland one
// alone is not named after its key.
QString pluginFileName(const QByteArray &name)
{
    if (name == "wayland")
        return QStringLiteral("libqwayland-generic.so");
    return QStringLiteral("libq") + QString::fromLatin1(name) + QStringLiteral(".so");
}

QStringList pluginFolders()
{
    QStringList folders;
    if (const QString direct = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH"); !direct.isEmpty())
        folders.append(direct);
    const QStringList paths = qEnvironmentVariable("QT_PLUGIN_PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts);
    for (const QString &path : paths)
        folders.append(path + QStringLiteral("/platforms"));
    folders.append(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"));
    // Qt also looks beside the program; before the application object exists its folder is read
    // from the process itself.
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    if (!program.isEmpty())
        folders.append(QFileInfo(program).path() + QStringLiteral("/platforms"));
    return folders;
}

bool installed(const QByteArray &name)
{
    const QString file = pluginFileName(name);
    for (const QString &folder : pluginFolders()) {
        if (QFileInfo::exists(folder + u'/' + file))
            return true;
    }
    return false;
}

bool compositorThere()
{
    QString display = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (display.isEmpty())
        display = QStringLiteral("wayland-0"); // the compositor a client reaches without a name
    if (!display.startsWith(u'/')) {
        const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
        if (runtime.isEmpty())
            return false;
        display = runtime + u'/' + display;
    }
    return QFileInfo::exists(display);
}

WindowSystem windowSystemOf(const QByteArray &name)
{
    if (name.startsWith("wayland"))
        return WindowSystem::Wayland;
    return name == "xcb" ? WindowSystem::X11 : WindowSystem::Other;
}

} // namespace

PlatformEnvironment platformEnvironment()
{
    return {qgetenv("QT_QPA_PLATFORM"), qgetenv("XDG_SESSION_TYPE"), qEnvironmentVariableIsSet("WAYLAND_DISPLAY"),
            installed, compositorThere};
}

WindowSystem windowSystemFor(const PlatformEnvironment &environment)
{
    QByteArray names = environment.qpaPlatform;
    if (names.isEmpty())
        names = environment.sessionType == "wayland" || environment.waylandDisplaySet ? "wayland;xcb" : "xcb";
    for (const QByteArray &entry : names.split(';')) {
        // "name:option=value,…"; Qt matches the name whatever its case.
        const qsizetype options = entry.indexOf(':');
        const QByteArray name = (options < 0 ? entry : entry.left(options)).toLower();
        if (name.isEmpty() || !environment.pluginInstalled || !environment.pluginInstalled(name))
            continue;
        const WindowSystem system = windowSystemOf(name);
        if (system == WindowSystem::Wayland && !(environment.compositorThere && environment.compositorThere()))
            continue; // Qt cannot connect, and goes on to the next name
        return system;
    }
    return WindowSystem::Other;
}

} // namespace shell::instance
