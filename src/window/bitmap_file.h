#pragma once

// The numbered screen images SPEKTRALYSE01.BMP ... SPEKTRALYSE99.BMP: their
// names, the search for the first free number and the writing of one file
// that never replaces anything.

#include <QImage>
#include <QString>
#include <optional>
#include <string>

namespace spektralyse {

inline constexpr int kBitmapNumbers = 99;

// "SPEKTRALYSE" + the number in two digits + ".BMP".
std::string BitmapFileName(int number);

// The first number 1 ... 99 whose file does not exist in folder, if any.
std::optional<int> FirstFreeBitmapNumber(const QString& folder);

enum class SaveResult { kSaved, kNotCreated, kNotWritten };

// Creates folder/file_name exclusively (a file or link of that name, even a
// dangling one, makes it fail) and writes image as BMP; a file that could
// not be written completely is removed again.
SaveResult SaveBitmapExclusively(const QImage& image, const QString& folder,
                                 const std::string& file_name);

}  // namespace spektralyse
