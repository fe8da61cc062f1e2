#include "KeyboardLayout.h"

#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QWidget>

#include <windows.h>

#include <vector>

namespace shell {

namespace {

constexpr wchar_t russianLayout[] = L"00000419";
constexpr WORD russianLanguage = 0x0419;

WORD languageOf(HKL layout)
{
    return LOWORD(reinterpret_cast<UINT_PTR>(layout));
}

// A Russian layout among those the user has installed, or nullptr.
HKL installedRussianLayout()
{
    const int count = GetKeyboardLayoutList(0, nullptr);
    if (count <= 0)
        return nullptr;
    std::vector<HKL> layouts(count);
    const int got = GetKeyboardLayoutList(count, layouts.data());
    for (int i = 0; i < got; ++i) {
        if (languageOf(layouts[i]) == russianLanguage)
            return layouts[i];
    }
    return nullptr;
}

class RussianLayoutWhileFocused final : public QObject
{
public:
    explicit RussianLayoutWhileFocused(QWidget *field) : QObject(field) { field->installEventFilter(this); }
    ~RussianLayoutWhileFocused() override { restore(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn)
            switchToRussian();
        else if (event->type() == QEvent::FocusOut)
            restore();
        return QObject::eventFilter(watched, event);
    }

private:
    void switchToRussian()
    {
        if (m_previous)
            return;
        const HKL current = GetKeyboardLayout(0);
        if (languageOf(current) == russianLanguage)
            return;
        // The user's own Russian layout when there is one; otherwise the system's is loaded for
        // the time the field has the focus.
        const HKL own = installedRussianLayout();
        const HKL russian = own ? own : LoadKeyboardLayoutW(russianLayout, KLF_NOTELLSHELL);
        if (!russian)
            return;
        if (!ActivateKeyboardLayout(russian, 0) || languageOf(GetKeyboardLayout(0)) != russianLanguage) {
            if (!own)
                UnloadKeyboardLayout(russian);
            return;
        }
        m_previous = current;
        m_loaded = own ? nullptr : russian;
    }

    void restore()
    {
        if (!m_previous)
            return;
        ActivateKeyboardLayout(m_previous, 0);
        m_previous = nullptr;
        if (m_loaded) {
            UnloadKeyboardLayout(m_loaded);
            m_loaded = nullptr;
        }
    }

    HKL m_previous = nullptr;
    HKL m_loaded = nullptr;
};

} // namespace

PhysicalKey physicalKey(const QKeyEvent &event)
{
    static const bool windowsPlatform = QGuiApplication::platformName() == QLatin1String("windows");
    if (!windowsPlatform)
        return {};
    // Qt's Windows key events carry the scan code, 0x100 added for the extended keys (none of them
    // carries a letter), and in their native modifiers Caps Lock as 0x100.
    constexpr quint32 extendedKey = 0x100;
    constexpr quint32 capsLockModifier = 0x100;
    const quint32 scanCode = event.nativeScanCode();
    const quint32 keycode = scanCode == 0 || (scanCode & extendedKey) ? 0 : scanCode + 8;
    return {true, keycode, (event.nativeModifiers() & capsLockModifier) != 0};
}

void useRussianLayoutWhileFocused(QWidget *field)
{
    new RussianLayoutWhileFocused(field);
}

} // namespace shell
