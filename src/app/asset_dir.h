#pragma once
// Where the artwork is: $RINGVALE_ASSET_DIR when set, else an assets folder
// installed beside the program (../share/ringvale/assets or ./assets next to
// the executable), else the source tree's assets folder the build knows.
#include <string>

std::string FindAssetDir();
