#pragma once

// The German texts of spektralyse-render: its help and the messages of a
// refused command line or a file that could not be written. UTF-8.

#include <string>
#include <string_view>

namespace spektralyse {

// The help of --help; periods and frequencies list the accepted values.
std::string RenderHelpText(std::string_view periods, std::string_view frequencies);

// The line after every refusal that points to the help.
std::string HelpHint();

std::string UnknownOptionMessage(std::string_view argument);
std::string RepeatedOptionMessage(std::string_view option);
std::string OptionTakesNoValueMessage(std::string_view option);
std::string MissingValueMessage(std::string_view option);
// "Ungültiger Wert "x" für --option: erlaubt <allowed>."
std::string BadValueMessage(std::string_view option, std::string_view value,
                            std::string_view allowed);
std::string AllowedPresetNumbers();
std::string AllowedPeriods(std::string_view list);
std::string AllowedFrequencies(std::string_view list);
std::string AllowedScales();
std::string AllowedSchemes();
std::string AllowedLanguages();
std::string BadPointMessage(std::string_view item);
std::string PointCountMessage(int count);
std::string PresetAndPointsMessage();
std::string TableWithoutPeriodMessage();
std::string NoOutputMessage();
std::string OutDirWithoutLoadMessage();
std::string FitWithoutLoadMessage();
std::string MeasuredChoiceWithoutLoadMessage();
std::string PeriodAndRangeMessage();
std::string OutDirAndSingleOutputsMessage();
std::string SeveralLoadsMessage();
std::string FileTwiceMessage(std::string_view file);

std::string PngEncodingFailedMessage();
// path could not be created, or not be written completely; reason is the
// system's own words.
std::string FileNotCreatedMessage(std::string_view path, std::string_view reason);
std::string FileNotWrittenMessage(std::string_view path, std::string_view reason);
// --out-dir names a folder that could not be made, with its parents.
std::string FolderNotCreatedMessage(std::string_view path);
// --partial-sum or --workshop-period without a workshop output they change.
std::string WorkshopChoicesWithoutOutputMessage();

}  // namespace spektralyse
