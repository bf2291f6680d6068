#pragma once

#include <QString>
#include <optional>

// Reading numbers that the game keeps as text (delay captions, values in the settings file).
namespace NumberText {
// A finite decimal number with optional blanks around it, an optional sign, digits with an optional
// decimal point, and an optional exponent; nothing for any other text.
std::optional<double> parse(const QString& text);
// The number of seconds a delay caption stands for; text that is not a number counts as 0.
double secondsFromCaption(const QString& caption);
} // namespace NumberText
