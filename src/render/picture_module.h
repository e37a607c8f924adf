#pragma once

// The pictures of spektralyse-render come from the window, which needs the
// widget toolkit; loading that toolkit takes longer than a whole run for
// numbers. So they live in a module of their own, loaded only when a
// picture is wanted: first beside the program (the build tree), then in the
// program's library folder of the installation.

#include "pictures.h"

namespace spektralyse {

// The name of the module's one function; it has the signature of
// PictureModuleFunction.
inline constexpr const char* kPictureModuleFunction = "spektralyse_make_pictures";
using PictureModuleFunction = void (*)(const std::vector<PictureJob>* jobs,
                                       std::vector<Pictures>* pictures);

// A maker that loads the module on its first use; where the module cannot
// be loaded, the pictures come back with the failure said in German.
PictureMaker PicturesFromModule();

}  // namespace spektralyse
