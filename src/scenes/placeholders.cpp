// The screens that are not built yet: each shows the shared placeholder frame
// under its own name and title. Building a screen replaces its line here with
// the template in its area's scene file. Every screen of "Main" is built now.
#include "scenes/screen_templates.h"
#include "scenes/shell/placeholder.h"

namespace Templates {}  // namespace Templates
