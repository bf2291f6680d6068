# The translations of the program's texts, one file per language in translations/. The build
# compiles them and embeds them in the program under :/i18n; `cmake --build build --target
# update_translations` brings new and changed texts of the sources into every file.
set(TWINFLIP_LANGUAGES de fr es it nl pl pt_BR ar)
set(TWINFLIP_TS_FILES)
foreach(language IN LISTS TWINFLIP_LANGUAGES)
  list(APPEND TWINFLIP_TS_FILES ${PROJECT_SOURCE_DIR}/translations/twinflip_${language}.ts)
endforeach()
# English, the source language, fills in only its plural forms ("1 pair left", "2 pairs left"); its
# other messages stay empty and show the source text.
file(GLOB_RECURSE TWINFLIP_TRANSLATED_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
qt_add_translations(twinflip_core
  TS_FILES ${TWINFLIP_TS_FILES} ${PROJECT_SOURCE_DIR}/translations/twinflip_en.ts
  SOURCES ${TWINFLIP_TRANSLATED_SOURCES}
  LUPDATE_OPTIONS -locations none
  LRELEASE_OPTIONS -silent)
