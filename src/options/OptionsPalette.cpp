#include "options/OptionsPalette.h"

namespace {

const QColor LightGrey(192, 192, 192);
const QColor ButtonFace(239, 239, 239);
// Disabled text in a dark grey: set apart from the black of the controls in use, and still
// standing out from the light grey by more than 4.5 to 1, so a player can read what a disabled
// control is for.
const QColor DisabledText(60, 60, 60);

void setInEveryGroup(QPalette& palette, QPalette::ColorRole role, const QColor& colour)
{
    for (const auto group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled })
        palette.setColor(group, role, colour);
}

} // namespace

QPalette optionsDialogPalette()
{
    QPalette palette;
    const std::pair<QPalette::ColorRole, QColor> roles[] = {
        { QPalette::Window, LightGrey },
        { QPalette::WindowText, Qt::black },
        { QPalette::Base, Qt::white },
        { QPalette::AlternateBase, QColor(247, 247, 247) },
        { QPalette::Text, Qt::black },
        { QPalette::PlaceholderText, QColor(0, 0, 0, 128) },
        { QPalette::BrightText, Qt::white },
        { QPalette::Button, ButtonFace },
        { QPalette::ButtonText, Qt::black },
        { QPalette::Light, ButtonFace.lighter(150) },
        { QPalette::Midlight, ButtonFace.darker(130).lighter(110) },
        { QPalette::Mid, ButtonFace.darker(130) },
        { QPalette::Dark, ButtonFace.darker(150) },
        { QPalette::Shadow, ButtonFace.darker(150).darker(135) },
        { QPalette::Highlight, QColor(48, 140, 198) },
        { QPalette::HighlightedText, Qt::white },
        { QPalette::Link, Qt::blue },
        { QPalette::LinkVisited, Qt::magenta },
        { QPalette::ToolTipBase, QColor(255, 255, 220) },
        { QPalette::ToolTipText, Qt::black },
    };
    for (const auto& [role, colour] : roles)
        setInEveryGroup(palette, role, colour);
    for (const auto role : { QPalette::WindowText, QPalette::Text, QPalette::ButtonText })
        palette.setColor(QPalette::Disabled, role, DisabledText);
    palette.setColor(QPalette::Disabled, QPalette::Base, ButtonFace);
    palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(145, 145, 145));
    return palette;
}
