/*
 * Builds the content of the colour dialog and turns a button click, Escape or a replayed journal
 * record into a result for the owning button. Clicks and replays meet in `finish`, which writes
 * the smart-colour flag and the colour to the owner and then has the owner close the window;
 * Escape goes straight to the owner's `hide`. The journal classes translate between the journal's
 * untyped values and the dialog's own record and replay methods. The owner is held weakly, so
 * `finish` fails once it is gone.
 */
#include <tovi/Base/ColorPushButton/QtColorDialog.h>

#include <tovi/Base/Check.h>
#include <tovi/Base/ColorPushButton/QtColorPushButton.h>

#include <plix/Translator.h>

#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QPixmap>
#include <QVBoxLayout>

namespace tovi {

namespace {

const std::wstring kCreatorKey = L"tovi::QtColorDialogButton";
const std::wstring kPressEventName = L"QEvent::MouseButtonPress";
const std::wstring kButtonParameter = L"Button";
const std::wstring kColorParameter = L"Color";
// Indexed by `EKind`, so the order must follow the enum: 1 is eOk and gives "OK". Replay matches
// the same words, so changing one makes records already written unreadable.
const std::wstring kButtonWords[] = {L"SmartColor", L"OK", L"Cancel"};

QString translated(const char* text)
{
    return plix::TranslatorManager::Get()->Translate("ZantheraFramework", QString::fromUtf8(text));
}

// Null unless the value yields a QObject pointer to a dialog button whose dialog still lives, so
// callers may use `dialog()` without another test.
QtColorDialogButton* dialogButtonIn(const plix::Any& object)
{
    const auto* watched = object.tryCast<QObject*>();
    auto* button = watched ? qobject_cast<QtColorDialogButton*>(*watched) : nullptr;
    return button && button->dialog() ? button : nullptr;
}

class JournalUiRecorderToQtColorDialogButton : public plix::IJournalUiRecorder {
public:
    bool Record(const plix::Any& object, const plix::Any& event, std::wstring& name,
        plix::JournalParameters& parameters) override
    {
        QtColorDialogButton* button = dialogButtonIn(object);
        const auto* qtEvent = event.tryCast<QEvent*>();
        TOVI_CHECK(button && qtEvent && *qtEvent, "Failed to record!", return false);
        // The press comes before the click that ends the dialog, so the picker still holds the
        // colour to record.
        if ((*qtEvent)->type() != QEvent::MouseButtonPress)
            return false;
        name = kPressEventName;
        return button->dialog()->recordJournal(button->kind(), parameters);
    }
};

class JournalUiReplayerToQtColorDialogButton : public plix::IJournalUiReplayer {
public:
    bool Replay(const plix::Any& object, const std::wstring& name, const plix::JournalParameters& parameters) override
    {
        QtColorDialogButton* button = dialogButtonIn(object);
        TOVI_CHECK(button, "Failed to replay!", return false);
        if (name != kPressEventName)
            return false;
        return button->dialog()->replayJournal(parameters);
    }
};

class JournalUiRecorderAndReplayerCreatorToQtColorDialogButton : public plix::IJournalUiRecorderAndReplayerCreator {
public:
    std::wstring Key() const override { return kCreatorKey; }
    bool IsExclusive() const override { return true; }
    plix::OwnerPtr<plix::IJournalUiRecorder> MakeRecorder() const override
    {
        return plix::OwnerPtr<plix::IJournalUiRecorder>(new JournalUiRecorderToQtColorDialogButton);
    }
    plix::OwnerPtr<plix::IJournalUiReplayer> MakeReplayer() const override
    {
        return plix::OwnerPtr<plix::IJournalUiReplayer>(new JournalUiReplayerToQtColorDialogButton);
    }
};

}  // namespace

QtColorDialogButton::QtColorDialogButton(const QString& text, QWidget* parent, EKind kind, QtColorDialog* dialog)
    : QPushButton(text, parent), m_kind(kind), m_dialog(dialog)
{
    setObjectName(text);
    // Each new button passes here, but once the key is registered the later ones skip this.
    if (!plix::JournalUtils::IsJournalUiRecorderAndReplayerCreatorRegistered(kCreatorKey))
        plix::JournalUtils::RegisterJournalUiRecorderAndReplayerCreator(
            plix::OwnerPtr<plix::IJournalUiRecorderAndReplayerCreator>(
                new JournalUiRecorderAndReplayerCreatorToQtColorDialogButton));
}

QtColorDialog::QtColorDialog(QtColorPushButton* owner) : QWidget(nullptr), m_owner(owner)
{
    auto* layout = new QVBoxLayout(this);
    m_colorDialog = new QColorDialog(this);
    // A QDialog is a window of its own even with a parent; the plain widget flag embeds it in this
    // layout.
    m_colorDialog->setWindowFlags(Qt::Widget);
    m_colorDialog->setOptions(QColorDialog::NoButtons | QColorDialog::DontUseNativeDialog);
    m_colorDialog->setOption(QColorDialog::ShowAlphaChannel, owner && owner->isAlphaChannelEnabled());
    if (owner)
        m_colorDialog->setCurrentColor(owner->color());
    layout->addWidget(m_colorDialog);

    auto* buttons = new QDialogButtonBox(this);
    if (owner && owner->isSmartColorSupported()) {
        auto* smart
            = new QtColorDialogButton(translated("使用系统预设颜色"), buttons, QtColorDialogButton::eSmartColor, this);
        QPixmap stamp(owner->iconSize(), owner->iconSize());
        stamp.fill(Qt::transparent);
        QtColorPushButton::drawSmartColorStamp(&stamp);
        smart->setIcon(QIcon(stamp));
        buttons->addButton(smart, QDialogButtonBox::AcceptRole);
    }
    buttons->addButton(new QtColorDialogButton(translated("确定"), buttons, QtColorDialogButton::eOk, this),
        QDialogButtonBox::AcceptRole);
    auto* cancel = new QtColorDialogButton(translated("取消"), buttons, QtColorDialogButton::eCancel, this);
    buttons->addButton(cancel, QDialogButtonBox::RejectRole);
    cancel->setDefault(true);
    // The smart-colour and OK buttons share AcceptRole, so the box's `accepted` signal could not
    // tell them apart; `clicked` hands over the button itself.
    connect(buttons, &QDialogButtonBox::clicked, this, &QtColorDialog::onClicked);
    layout->addWidget(buttons);
}

QtColorDialog::~QtColorDialog()
{
    // The application object may be gone by now; removing a filter that `hideEvent` already took
    // off does no harm.
    if (qApp)
        qApp->removeEventFilter(this);
}

bool QtColorDialog::finish(int kind)
{
    QtColorPushButton* owner = m_owner;
    if (!owner)
        return false;
    QDialog::DialogCode code = QDialog::Accepted;
    switch (kind) {
    case QtColorDialogButton::eSmartColor:
        // A replayed record can name this choice although the constructor built no such button, so
        // support is tested again; without it the colour is still taken and the flag stays as it
        // was.
        if (owner->isSmartColorSupported())
            owner->setSmartColorEnabled(true);
        takeColor(*owner);
        break;
    case QtColorDialogButton::eOk:
        if (owner->isSmartColorSupported())
            owner->setSmartColorEnabled(false);
        takeColor(*owner);
        break;
    case QtColorDialogButton::eCancel:
        code = QDialog::Rejected;
        break;
    default:
        return false;
    }
    // Comes last, since it releases the `editColor` call that waits in its event loop and then
    // answers the colour stored above.
    owner->hide(this, code);
    return true;
}

void QtColorDialog::takeColor(QtColorPushButton& owner)
{
    owner.setColor(m_colorDialog->currentColor());
}

bool QtColorDialog::recordJournal(int kind, plix::JournalParameters& parameters)
{
    // Guards the index into `kButtonWords`, which is valid from 0 to 2.
    TOVI_CHECK(kind >= QtColorDialogButton::eSmartColor && kind <= QtColorDialogButton::eCancel, "Failed to record!",
        return false);
    parameters.emplace(kButtonParameter, kButtonWords[kind]);
    parameters.emplace(kColorParameter, m_colorDialog->currentColor().name().toStdWString());
    return true;
}

// Both entries and the colour are checked before anything changes. With Button "OK" and Color
// "#ff0000", kind 1 matches, the picker turns red, and `finish(1)` reads that red back into the
// owner, so the picker must be set first.
bool QtColorDialog::replayJournal(const plix::JournalParameters& parameters)
{
    const auto button = parameters.find(kButtonParameter);
    const auto color = parameters.find(kColorParameter);
    TOVI_CHECK(button != parameters.end() && color != parameters.end(), "Failed to replay!", return false);
    const QColor recorded(QString::fromStdWString(color->second));
    TOVI_CHECK(recorded.isValid(), "Failed to replay!", return false);
    for (int kind = QtColorDialogButton::eSmartColor; kind <= QtColorDialogButton::eCancel; ++kind) {
        if (button->second == kButtonWords[kind]) {
            m_colorDialog->setCurrentColor(recorded);
            return finish(kind);
        }
    }
    TOVI_WARN("Failed to replay!");
    return false;
}

// Installed on the application object, so it sees key presses bound for other windows too. The
// Escape is not swallowed: the base filter answers false and the event goes on to its target.
bool QtColorDialog::eventFilter(QObject* watched, QEvent* event)
{
    TOVI_CHECK(event, "event为空!", return false);
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        if (QtColorPushButton* owner = m_owner)
            owner->hide(this, QDialog::Rejected);
    }
    return QWidget::eventFilter(watched, event);
}

void QtColorDialog::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Installing the same filter again does not stack it, so one removal is enough after repeated
    // shows.
    qApp->installEventFilter(this);
}

void QtColorDialog::hideEvent(QHideEvent* event)
{
    qApp->removeEventFilter(this);
    QWidget::hideEvent(event);
}

void QtColorDialog::onClicked(QAbstractButton* button)
{
    if (auto* dialogButton = qobject_cast<QtColorDialogButton*>(button))
        finish(dialogButton->kind());
}

}  // namespace tovi
