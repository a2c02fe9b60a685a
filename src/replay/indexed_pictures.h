#pragma once
// Pictures picked by a server id: the picture of id n is element n - 1 of an
// array of views made in the scene (move pictures, gimmick pictures, show
// pictures). Unset elements are skipped.
#include <cstdint>
#include <vector>

#include "platform/ref.h"

class View;

// Hides every picture of the array.
void HideIndexedPictures(const std::vector<Ref<View>>& pictures);
// Shows element n - 1 of `pictures`; an id without a picture shows none and
// says so in the log, naming `what` ("Gimmick move 9 has no picture ...").
void ShowIndexedPicture(const std::vector<Ref<View>>& pictures, int32_t n, const char* what);
