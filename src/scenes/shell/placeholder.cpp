/*
 * Fills the clone with a titled screen frame; unless the placeholder stays, the frame gets a back
 * button whose tap destroys the clone.
 */
#include "scenes/shell/placeholder.h"

#include "platform/view.h"
#include "scenes/kit/kit.h"

Template PlaceholderScreen(std::string screen, std::string title, PlaceholderClose close) {
  return Template(std::move(screen), [title = std::move(title), close](View& root) {
    root.rect = RectTransform::Fill();
    Kit::ScreenFrameHandle frame = Kit::ScreenFrame(root, "Frame", title, close != PlaceholderClose::Stays);
    if (!frame.back) return;
    Kit::OnTap(*frame.back, root, [&root] { root.Destroy(); });
  });
}
