/*
 * Creates the shared switch on the first call to get.
 */
#include <tovi/Base/Layout/ResizeSticker.h>

namespace tovi {

ResizeSticker* ResizeSticker::get()
{
    static ResizeSticker sticker;
    return &sticker;
}

}  // namespace tovi
