#include <tovi/Base/Items/Contents.h>

namespace tovi {

void discardContents(Contents& contents)
{
    // Taken out first: a destructor that reaches back into the container finds it empty.
    Contents doomed;
    doomed.swap(contents);
    for (plix::OwnerPtr<Item>& content : doomed) {
        if (!content)
            continue;
        if (content->isOnEvent()) {
            content->disconnectFromQtItem();
            Trash::deleteLater(content);
        } else {
            content.reset();
        }
    }
}

}  // namespace tovi
