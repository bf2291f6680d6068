# The user interface: the game window, the table's view, the status bar, the help window, the
# options dialog and the About box.
target_sources(twinflip_core PRIVATE
  shared/CommandLine.cpp
  shared/ProgramLanguage.cpp
  shared/ProgramIcon.cpp
  ui/ExitSave.cpp
  ui/FrameExtents.cpp
  ui/GameAnnouncer.cpp
  ui/GameWindow.cpp
  ui/HelpFileAccess.cpp
  ui/HelpFileLocation.cpp
  ui/HelpWindow.cpp
  ui/MainWindowPlacement.cpp
  ui/PlacementOnScreen.cpp
  ui/SlotDescription.cpp
  ui/SpokenNotice.cpp
  ui/StatusPanel.cpp
  ui/StatusTexts.cpp
  ui/TableAccessibility.cpp
  ui/TableLayout.cpp
  ui/TablePicture.cpp
  ui/TableWidget.cpp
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
