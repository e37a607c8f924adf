#pragma once

// spektralyse-render's pictures: the toolkit started as the program starts
// it, only when a picture is wanted and always on a screen nobody sees,
// whatever platform the environment names. A run for numbers never asks
// for it, so it starts no GUI application and needs no platform.

#include <vector>

#include "pictures.h"

namespace spektralyse {

// The pictures of every job; starts the application for them when none
// runs yet, and ends it again afterwards.
std::vector<Pictures> MakeOffscreenPictures(const std::vector<PictureJob>& jobs);

}  // namespace spektralyse
