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
  return [](const std::vector<PictureJob>& jobs) {
    std::vector<Pictures> pictures(jobs.size());
    const std::filesystem::path path = ModulePath();
    QLibrary module(QString::fromStdString(path.string()));
    const auto make =
        reinterpret_cast<PictureModuleFunction>(module.resolve(kPictureModuleFunction));
    if (make == nullptr) {
      const std::string failure =
          PictureModuleMissingMessage(path.string(), module.errorString().toStdString());
      for (Pictures& picture : pictures) picture.failure = failure;
      return pictures;
    }
    make(&jobs, &pictures);
    return pictures;
  };
}

}  // namespace spektralyse
