# The program's sources outside the card library.
target_sources(twinflip_core PRIVATE
  shared/NumberText.cpp
  shared/RandomSource.cpp
  shared/Rounding.cpp
  game/CardTable.cpp
  game/ComputerPlay.cpp
  game/ComputerStrategies.cpp
  game/GameEngine.cpp
  game/HelpWindow.cpp
  game/PlayTable.cpp
  game/SignalRelay.cpp
  game/TableCanvas.cpp
  game/TableWidget.cpp
  game/TurnRules.cpp
  game/WaitSeconds.cpp
  options/BackChooser.cpp
  options/BackDesignTable.cpp
  options/frmOptions.cpp
  options/OptionsDialogCommands.cpp
  options/OptionsLoad.cpp
  options/PlayerNames.cpp
  options/SavedOptions.cpp
  options/UpDownSpinner.cpp
  settings/ManageINIFile.cpp
  settings/SettingsText.cpp
)
