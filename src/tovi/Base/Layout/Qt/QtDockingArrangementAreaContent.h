#pragma once

#include <QLabel>

namespace tovi {

class DockingArrangementAreaContent;

/// The highlight that marks where a dragged pallet will dock: a blue frame on a light-blue face.
class QtDockingArrangementAreaContent : public QLabel {
public:
    explicit QtDockingArrangementAreaContent(DockingArrangementAreaContent* owner);

private:
    DockingArrangementAreaContent* m_owner;
};

}  // namespace tovi
