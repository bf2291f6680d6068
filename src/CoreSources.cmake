# The program's sources outside the card library and the rules: windows, dialogs, the table's
# view and the settings file.
target_sources(twinflip_core PRIVATE
  shared/CommandLine.cpp
  shared/ProgramIcon.cpp
  game/EarlySignals.cpp
  game/ExitSave.cpp
  game/HelpFileLocation.cpp
  game/HelpWindow.cpp
  game/PlacementOnScreen.cpp
  game/PlayTable.cpp
  game/SignalRelay.cpp
  game/StatusPanel.cpp
  game/TableAccessibility.cpp
  game/TablePicture.cpp
  game/TableWidget.cpp
  about/AboutTexts.cpp
  about/frmAbout.cpp
  options/BackChooser.cpp
  options/CardBacks.cpp
  options/BackGridKeys.cpp
  options/frmOptions.cpp
  options/OptionsDialogCommands.cpp
  options/OptionsLoad.cpp
  options/PlayerNames.cpp
  options/SavedOptions.cpp
  options/UpDownSpinner.cpp
  settings/DamagedFileCopy.cpp
  settings/ManageINIFile.cpp
  settings/SettingsFileKind.cpp
  settings/SettingsFolder.cpp
  settings/SettingsLocation.cpp
  settings/SettingsText.cpp
  settings/StaleSaveFiles.cpp
  settings/UnsavedSettingsReport.cpp
)
