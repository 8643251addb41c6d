/*
 * Supplies the fallback window for colour dialogs and the slot where an application puts its own
 * maker. `make` asks the installed maker first. The plain window puts the content into a fresh
 * shell and blocks in a nested event loop; `close`, reached from the shell's close event, the
 * destructor or a caller, detaches the content, drops the shell and quits that loop.
 */
#include <tovi/Base/ColorPushButton/ColorDialogWindow.h>
#include <tovi/Base/TrashBin/QtDeferredDelete.h>

#include <QCloseEvent>
#include <QEventLoop>
#include <QPointer>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>

namespace tovi {

namespace {

/// A top-level window that hands its content back when the window manager closes it.
class PlainShell : public QWidget {
public:
    explicit PlainShell(std::function<void()> onClose) : m_onClose(std::move(onClose)) { }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        event->accept();
        m_onClose();
    }

private:
    std::function<void()> m_onClose;
};

class PlainColorDialogWindow : public IColorDialogWindow {
public:
    // The flag falls before `close` quits the loop, so a `showModally` still on the stack returns
    // without reading a member.
    ~PlainColorDialogWindow() override
    {
        *m_alive = false;
        PlainColorDialogWindow::close();
    }

    void setCaption(const QString& caption) override { m_caption = caption; }

    void showModally(QWidget* content) override
    {
        if (!content || m_shell)
            return;
        auto* shell = new PlainShell([this] { close(); });
        m_shell = shell;
        m_content = content;
        shell->setWindowTitle(m_caption);
        shell->setWindowModality(Qt::ApplicationModal);
        auto* layout = new QVBoxLayout(shell);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSizeConstraint(QLayout::SetFixedSize);
        layout->addWidget(content);
        content->show();

        QEventLoop loop;
        QObject::connect(shell, &QObject::destroyed, &loop, &QEventLoop::quit);
        m_loop = &loop;
        shell->show();
        shell->raise();
        shell->activateWindow();
        const std::shared_ptr<bool> alive = m_alive;
        // A close during the showing has already cleared `m_shell`; quitting a loop that has not
        // started does nothing, so `exec` would then wait with nothing left to end it.
        if (m_shell)
            loop.exec();
        if (!*alive)
            return;
        m_loop = nullptr;
        close();
    }

    QWidget* content() const override { return m_content; }

    void close() override
    {
        if (QWidget* content = m_content) {
            // Taken out first, because a QWidget deletes its children and the content belongs to
            // the caller.
            content->hide();
            content->setParent(nullptr);
        }
        m_content = nullptr;
        if (QWidget* shell = m_shell) {
            // Cleared before hiding, so a nested `close` finds no shell and does not schedule it
            // twice.
            m_shell = nullptr;
            shell->hide();
            deleteQtObjectLater(shell);
        }
        if (m_loop)
            m_loop->quit();
    }

    QString styleSheet() const override { return QString(); }

private:
    QString m_caption;
    QPointer<QWidget> m_shell;
    QPointer<QWidget> m_content;
    QEventLoop* m_loop = nullptr;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

IColorDialogWindow::Maker& installedMaker()
{
    static IColorDialogWindow::Maker maker;
    return maker;
}

}  // namespace

IColorDialogWindow::~IColorDialogWindow() = default;

IColorDialogWindow::Maker IColorDialogWindow::install(Maker maker)
{
    Maker previous = std::move(installedMaker());
    installedMaker() = std::move(maker);
    return previous;
}

plix::OwnerPtr<IColorDialogWindow> IColorDialogWindow::make()
{
    // A copy runs: the maker may install another, such as the one it replaced, as it runs.
    if (const Maker maker = installedMaker())
        if (plix::OwnerPtr<IColorDialogWindow> window = maker())
            return window;
    // Reached with no maker installed and also when the maker answers null.
    return plix::makeOwner<PlainColorDialogWindow>();
}

}  // namespace tovi
