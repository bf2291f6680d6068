# The program's sources outside the card library and the rules: windows, dialogs, the table's
# view and the settings file.
target_sources(twinflip_core PRIVATE
  shared/ProgramIcon.cpp
  game/HelpWindow.cpp
  game/PlayTable.cpp
  game/SignalRelay.cpp
  game/TableAccessibility.cpp
  game/TablePicture.cpp
  game/TableWidget.cpp
  about/AboutTexts.cpp
  about/frmAbout.cpp
  options/BackChooser.cpp
  options/BackDesignTable.cpp
  options/BackGridKeys.cpp
  options/frmOptions.cpp
  options/OptionsDialogCommands.cpp
  options/OptionsLoad.cpp
  options/PlayerNames.cpp
  options/SavedOptions.cpp
  options/UpDownSpinner.cpp
  settings/ManageINIFile.cpp
  settings/SettingsText.cpp
)
