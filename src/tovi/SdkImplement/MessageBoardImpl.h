#pragma once

#include <tovi/Export.h>
#include <tovi/SdkImplement/SdkImplement.h>

#include <ZantheraFrameworkInterface/FrameworkInterface.h>

namespace tovi {

/// Lets other modules show message boards: registered with the interface module from its
/// construction to its destruction.
class TOVI_EXPORT MessageBoardImpl : public MessageBoardInterface, public SdkImplement {
public:
    MessageBoardImpl();
    ~MessageBoardImpl() override;

    /// Runs a board made from the record and answers the footer button that ended it, -2 for
    /// the header's close button, -1 when no board could be made. Escape or the window manager's
    /// close answer the record's current button, never one the user only moved the highlight to
    /// with Tab.
    int ShowMessageBoardIndirect(const MessageBoardParameter& parameter) override;
};

}  // namespace tovi
