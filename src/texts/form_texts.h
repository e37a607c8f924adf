#pragma once

// The German texts of the form's lists, questions and caption and its
// theory text, as UTF-8 for every view. Line breaks are '\r'.

#include <string>

namespace spektralyse {

// The items of the lists: preset 0 ... 15 ("1 : Ger. Rechteck: dt = 1.999 s "
// ...), period choice 0 ... 8 ("   2 s  " ... " 10 s  "), frequency range
// 0 ... 4 ("  f max = 0.25 Hz" ... "  f max = 5 Hz"), scale item 0 (linear)
// or 1 (logarithmic).
std::string PresetItem(int index);
std::string PeriodItem(int choice);
std::string FrequencyItem(int range);
std::string ScaleItem(int item);

// The program's caption, as it stands without a file.
std::string ProgramCaption();
// The caption with the name of the file the state belongs to (the last part
// of path) and the exercise's title, each where there is one, and "[*]"
// where the marker of unsaved changes goes (after the file's name).
std::string CaptionWithFile(const std::string& caption, const std::string& path,
                            const std::string& title);

// The questions of the buttons "Alle Stützwerte zurücksetzen", "Bitmap "
// and "Beenden"; the last in place of the plain one where changed points
// or a changed task would be lost.
std::string ResetQuestion();
std::string BitmapQuestion();
std::string QuitQuestion();
std::string QuitWithUnsavedPointsQuestion();

// The theory text of the two info buttons: 18 lines joined by '\r'.
std::string TheoryText();

}  // namespace spektralyse
