#pragma once

#include <plix/Application.h>

#include <QSplashScreen>

/// The drafter's start-up picture, which the library tells of its progress, and the platform's
/// view of the application: this splash screen and the main window.
class Splash : public QSplashScreen, public plix::IAppSplashScreen, public plix::IApplication, public plix::IAppWindow {
public:
    explicit Splash(const QPixmap& picture);
    ~Splash() override;

    int GetProgressValue() const override { return m_progress; }
    void SetProgressValue(int value) override;
    void SetMessage(const std::wstring& message) override;

    IAppSplashScreen* GetSplashScreen() const override { return const_cast<Splash*>(this); }
    IAppWindow* GetMainWindow() const override { return m_windowId ? const_cast<Splash*>(this) : nullptr; }
    WId GetWindowId() const override { return m_windowId; }
    void setMainWindowId(WId id) { m_windowId = id; }

protected:
    void drawContents(QPainter* painter) override;

private:
    int m_progress = 0;
    QString m_message;
    WId m_windowId = 0;
    plix::IApplication* m_previous;
};
