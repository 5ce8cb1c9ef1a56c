# The engine layer, the game (four subsystem folders) and the executable.
# Sources are globbed per folder so that a new class needs no edit here.

# Component types and engine systems register themselves from static initialisers, so every program links both
# libraries whole: an object file nobody references by name must still be there.
function(scopeshot_link_whole target)
  set_property(TARGET ${target} PROPERTY LINK_LIBRARY_OVERRIDE_engine WHOLE_ARCHIVE)
  set_property(TARGET ${target} PROPERTY LINK_LIBRARY_OVERRIDE_game WHOLE_ARCHIVE)
endfunction()

file(GLOB_RECURSE ENGINE_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/engine/*.cpp ${PROJECT_SOURCE_DIR}/engine/*.c)
add_library(engine STATIC ${ENGINE_SOURCES})
target_include_directories(engine PUBLIC ${PROJECT_SOURCE_DIR})

target_compile_options(engine PRIVATE $<$<COMPILE_LANGUAGE:CXX>:${SCOPESHOT_WARNINGS}>)
target_compile_definitions(engine PUBLIC
  SCOPESHOT_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
  SCOPESHOT_VERSION="${PROJECT_VERSION}")
target_link_libraries(engine PUBLIC
  PkgConfig::SDL2 PkgConfig::EPOXY PkgConfig::BULLET PkgConfig::STB PkgConfig::ZLIB PkgConfig::LIBPNG PkgConfig::LIBJPEG
  nlohmann_json::nlohmann_json Threads::Threads ${CMAKE_DL_LIBS})
# The sound mixer is opened at run time, only when a sound device is wanted (engine/audio/MixerLibrary): its
# header is needed, its library and the many it pulls in are not linked.
target_include_directories(engine PRIVATE ${SDL2_MIXER_INCLUDE_DIRS})

file(GLOB_RECURSE GAME_SOURCES CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/framework/*.cpp ${PROJECT_SOURCE_DIR}/studio/*.cpp
  ${PROJECT_SOURCE_DIR}/gameplay/*.cpp ${PROJECT_SOURCE_DIR}/interface/*.cpp)
add_library(game STATIC ${GAME_SOURCES} ${PROJECT_SOURCE_DIR}/app/GameModule.cpp)
target_compile_options(game PRIVATE ${SCOPESHOT_WARNINGS})
target_link_libraries(game PUBLIC engine pugixml::pugixml)

file(GLOB APP_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/app/*.cpp)
list(REMOVE_ITEM APP_SOURCES ${PROJECT_SOURCE_DIR}/app/GameModule.cpp)
add_executable(scopeshot ${APP_SOURCES})
target_compile_options(scopeshot PRIVATE ${SCOPESHOT_WARNINGS})
target_link_libraries(scopeshot PRIVATE game engine CLI11::CLI11)
scopeshot_link_whole(scopeshot)
