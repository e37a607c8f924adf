#include "picture_module.h"

#include <QLibrary>
#include <filesystem>
#include <system_error>

#include "render_texts.h"

namespace spektralyse {
namespace {

constexpr const char* kModuleFile = "libspektralyse-pictures.so";

// Beside the running program first, then where the installation puts it,
// relative to the program's folder.
std::filesystem::path ModulePath() {
  std::error_code error;
  const std::filesystem::path folder =
      std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
  const std::filesystem::path beside = folder / kModuleFile;
  if (std::filesystem::exists(beside, error)) return beside;
  return (folder / SPEKTRALYSE_PICTURE_MODULE_DIR / kModuleFile).lexically_normal();
}

}  // namespace

PictureMaker PicturesFromModule() {
  return [](const SessionState& state, const PictureRequest& wanted) {
    Pictures pictures;
    const std::filesystem::path path = ModulePath();
    QLibrary module(QString::fromStdString(path.string()));
    const auto make =
        reinterpret_cast<PictureModuleFunction>(module.resolve(kPictureModuleFunction));
    if (make == nullptr) {
      pictures.failure =
          PictureModuleMissingMessage(path.string(), module.errorString().toStdString());
      return pictures;
    }
    make(&state, &wanted, &pictures);
    return pictures;
  };
}

}  // namespace spektralyse
