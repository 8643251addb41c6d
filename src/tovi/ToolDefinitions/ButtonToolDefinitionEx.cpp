/*
 * Answers a click with a fixed information box instead of running a command; everything else comes
 * from `ButtonToolDefinition`.
 */
#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/ToolDefinitions/ButtonToolDefinitionEx.h>

#include <QMessageBox>

namespace tovi {

const wchar_t* const ButtonToolDefinitionEx::kMessageTitle = L"TOVI (Zant New UI Framework)";
const wchar_t* const ButtonToolDefinitionEx::kMessageText
    = L"Trigger the command through Plix...\n"
      L"The product (such as, YRT, Corvane, and etc.) is responsible of this.\n"
      L"TOVI would not do this, since TOVI does not depend on Plix.\n";

ButtonToolDefinitionEx::ButtonToolDefinitionEx(const wchar_t* key, bool interactive, plix::OwnerPtr<Info>& info)
    : ButtonToolDefinition(key, interactive, info)
{
}

void ButtonToolDefinitionEx::onClicked()
{
    QMessageBox box(QMessageBox::Information, QString::fromWCharArray(kMessageTitle),
        QString::fromWCharArray(kMessageText), QMessageBox::Ok);
    // `exec` runs an event loop of its own, so timers and repaints go on while this call waits for
    // the user.
    box.exec();
}

}  // namespace tovi
