/*
 * Copies the user's FileDialog settings group at construction and puts it back at destruction. Two
 * flags, taken before the dialog can write, choose the way back: delete the whole key, drop the
 * group, or drop it and rewrite the copied values. The object must therefore be built before the
 * dialog and outlive it.
 */
#include "DialogTraces.h"

#include <QSettings>
#include <QVariant>

#include <windows.h>

#include <map>

namespace shell {

namespace {

constexpr wchar_t qtProjectKey[] = L"Software\\QtProject";
const QString organization = QStringLiteral("QtProject");
const QString dialogGroup = QStringLiteral("FileDialog");

bool keyExists(const wchar_t *path)
{
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, path, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    RegCloseKey(key);
    return true;
}

} // namespace

struct DialogTracesUndone::Snapshot
{
    bool qtProjectExisted = false;
    bool groupExisted = false;
    std::map<QString, QVariant> values; // the dialog's group as it was
};

DialogTracesUndone::DialogTracesUndone() : m_snapshot(std::make_unique<Snapshot>())
{
    m_snapshot->qtProjectExisted = keyExists(qtProjectKey);
    if (!m_snapshot->qtProjectExisted)
        return;
    QSettings settings(QSettings::UserScope, organization);
    m_snapshot->groupExisted = settings.childGroups().contains(dialogGroup);
    settings.beginGroup(dialogGroup);
    // Names are relative to the open group, so the destructor must open the same group before
    // writing them back.
    for (const QString &name : settings.allKeys())
        m_snapshot->values.emplace(name, settings.value(name));
}

DialogTracesUndone::~DialogTracesUndone()
{
    if (!m_snapshot->qtProjectExisted) {
        // Nothing of Qt's was there: all of it is the dialog's.
        RegDeleteTreeW(HKEY_CURRENT_USER, qtProjectKey);
        RegDeleteKeyW(HKEY_CURRENT_USER, qtProjectKey);
        return;
    }
    {
        QSettings settings(QSettings::UserScope, organization);
        // Removing the group first clears values the dialog added, which rewriting the old ones
        // alone would leave behind.
        settings.remove(dialogGroup);
        if (m_snapshot->groupExisted) {
            settings.beginGroup(dialogGroup);
            for (const auto &[name, value] : m_snapshot->values)
                settings.setValue(name, value);
            settings.endGroup();
        }
        settings.sync();
    }
}

} // namespace shell
