# The program's sources outside the card library and the rules: windows, dialogs, the table's
# view and the settings file.
target_sources(twinflip_core PRIVATE
  shared/CommandLine.cpp
  shared/ProgramIcon.cpp
  game/EarlySignals.cpp
  game/ExitSave.cpp
  game/FrameExtents.cpp
  game/HelpFileAccess.cpp
  game/HelpFileLocation.cpp
  game/HelpWindow.cpp
  game/MainWindowPlacement.cpp
  game/OpenDisplay.cpp
  game/PlacementOnScreen.cpp
  game/PlayTable.cpp
  game/SignalRelay.cpp
  game/SlotDescription.cpp
  game/StatusPanel.cpp
  game/StatusTexts.cpp
  game/TableAccessibility.cpp
  game/TableLayout.cpp
  game/TablePicture.cpp
  game/TableWidget.cpp
  about/AboutTexts.cpp
  about/AboutBox.cpp
  options/BackChooser.cpp
  options/CardBacks.cpp
  options/CentredPlacement.cpp
  options/BackGridKeys.cpp
  options/OptionsDialog.cpp
  options/OptionsDialogCommands.cpp
  options/OptionsOnControls.cpp
  options/OptionsPalette.cpp
  options/PlayerNames.cpp
  options/StartingOptions.cpp
  options/UpDownSpinner.cpp
)
