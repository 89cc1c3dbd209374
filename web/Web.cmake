# The browser build: the same game and tests, built with Debian's emscripten
# against the libraries web/build-libs.sh made (CARDOVA_WEB_LIBS).
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
if(NOT CMAKE_BUILD_TYPE)
  set(CMAKE_BUILD_TYPE Release)
endif()
if(NOT CARDOVA_WEB_LIBS)
  message(FATAL_ERROR "CARDOVA_WEB_LIBS must name the folder web/build-libs.sh printed")
endif()
set(L ${CARDOVA_WEB_LIBS})

# Every object of a threaded module must itself be built with threads. The
# game catches exceptions (a missing reference, a bad settings file), which
# emscripten leaves out unless asked.
add_compile_options(-pthread -fexceptions -Wall -Wextra -Wpedantic -Wno-deprecated-experimental-coroutine)
add_link_options(-pthread -fexceptions)
# -O2 rather than -O3: a smaller download.
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

# Debian's header-only libraries, seen through a folder of their own rather
# than all of /usr/include.
set(HEADERS ${CMAKE_BINARY_DIR}/debian-headers)
file(MAKE_DIRECTORY ${HEADERS})
foreach(dir nlohmann tweeny)
  if(NOT EXISTS ${HEADERS}/${dir})
    file(CREATE_LINK /usr/include/${dir} ${HEADERS}/${dir} SYMBOLIC)
  endif()
endforeach()

add_library(web_libs INTERFACE)
target_include_directories(web_libs INTERFACE ${L}/include ${L}/include/SDL2 ${HEADERS})
target_link_libraries(web_libs INTERFACE ${L}/lib/libSDL2_ttf.a ${L}/lib/libfreetype.a ${L}/lib/libSDL2_image.a
                      ${L}/lib/libSDL2_mixer.a ${L}/lib/libSDL2.a ${L}/lib/libsqlite3.a)

file(GLOB_RECURSE PLATFORM_SOURCES CONFIGURE_DEPENDS platform/*.cpp)
# libcurl is the desktop's side of the web request seam; web/ has the browser's.
list(FILTER PLATFORM_SOURCES EXCLUDE REGEX "/platform/web/CurlWebClient\\.cpp$")
add_library(cardova_platform STATIC ${PLATFORM_SOURCES})
configure_file(platform/BuildVersion.h.in ${CMAKE_BINARY_DIR}/generated/platform/BuildVersion.h @ONLY)
target_include_directories(cardova_platform PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/generated)
target_link_libraries(cardova_platform PUBLIC web_libs)

file(GLOB_RECURSE GAME_SOURCES CONFIGURE_DEPENDS
     table/*.cpp betting/*.cpp player/*.cpp rewards/*.cpp screens/*.cpp services/*.cpp effects/*.cpp
     content/*.cpp)
add_library(cardova_game STATIC ${GAME_SOURCES})
target_link_libraries(cardova_game PUBLIC cardova_platform)

# app/'s portable part (the game host, input routing, the dump, the hit test,
# the headless runner) is built from the same files; only the desktop's own
# program, window, libcurl clients and librsvg decks stay out.
file(GLOB_RECURSE APP_SOURCES CONFIGURE_DEPENDS app/*.cpp)
list(FILTER APP_SOURCES EXCLUDE REGEX "/app/(main/|Program\\.cpp|WindowLoop\\.cpp|DesktopClients\\.cpp|RsvgCardDeck\\.cpp)")
# The browser's side of the SVG deck seam goes with it, for the page and the tests alike.
add_library(cardova_app STATIC ${APP_SOURCES} web/BrowserSvgDeck.cpp)
target_link_libraries(cardova_app PUBLIC cardova_game)

set(WEB_LINK
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sEXIT_RUNTIME=0
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/library-funcs.json")

# The remote settings the site ships with: adverts on, this version.
configure_file(app/remote-settings.json.in ${CMAKE_BINARY_DIR}/remote-settings.json @ONLY)

# The page's program.
file(GLOB WEB_SOURCES CONFIGURE_DEPENDS web/*.cpp)
list(FILTER WEB_SOURCES EXCLUDE REGEX "/web/BrowserSvgDeck\\.cpp$")
add_executable(cardova ${WEB_SOURCES})
target_link_libraries(cardova PRIVATE cardova_app)
# In the page three workers, as many as the threads started before the first
# frame, are made at once (a slow network leaves the page's thread idle then)
# and load the program only once the first frame is shown (page.js, which then
# makes the rest of the pool); a thread started before its worker has loaded
# runs once it has.
target_link_options(cardova PRIVATE ${WEB_LINK} -sPTHREAD_POOL_SIZE=3 -sPTHREAD_POOL_DELAY_LOAD=1 -sENVIRONMENT=web,worker -sFETCH=1 -lidbfs.js
                    -sMODULARIZE=0 -sEXPORTED_RUNTIME_METHODS=[ccall,cwrap,UTF8ToString,stringToUTF8,lengthBytesUTF8,FS,IDBFS,ENV,addRunDependency,removeRunDependency]
                    -sEXPORTED_FUNCTIONS=[_main,_malloc,_free]
                    --pre-js ${CMAKE_SOURCE_DIR}/web/page.js
                    --preload-file ${CARDOVA_WEB_DATA}@/)
set_target_properties(cardova PROPERTIES SUFFIX ".js")
set_property(TARGET cardova APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/page.js)
# The data is packed at the link: fonts cut again must link again.
file(GLOB_RECURSE WEB_DATA_FILES CONFIGURE_DEPENDS ${CARDOVA_WEB_DATA}/*)
set_property(TARGET cardova APPEND PROPERTY LINK_DEPENDS ${WEB_DATA_FILES})

# The unit tests as wasm under node, on the machine's own files. What needs a
# local server (no sockets here) or the desktop's libcurl clients does not
# build; web/test/node-skips.txt names the tests that build but cannot run.
# The run ends with main, whatever worker threads are left.
file(GLOB_RECURSE TEST_SOURCES CONFIGURE_DEPENDS tests/*.cpp)
foreach(f ${TEST_SOURCES})
  file(READ ${f} text)
  if(text MATCHES "LocalServer\\.h|httplib|installDesktopClients|RsvgCardDeck\\.h")
    list(REMOVE_ITEM TEST_SOURCES ${f})
  endif()
endforeach()
add_executable(cardova_tests ${TEST_SOURCES})
target_include_directories(cardova_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests)
# Clang 14 crashes on the coroutine-heavy tests above -O1.
target_compile_options(cardova_tests PRIVATE -O1)
target_link_libraries(cardova_tests PRIVATE cardova_app ${L}/lib/libgmock.a ${L}/lib/libgtest_main.a ${L}/lib/libgtest.a)
target_compile_definitions(cardova_tests PRIVATE CARDOVA_BINARY="/nonexistent/cardova"
                                                 CARDOVA_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
target_link_options(cardova_tests PRIVATE ${WEB_LINK} -sPTHREAD_POOL_SIZE=6 -sEXIT_RUNTIME=1 -sENVIRONMENT=node,worker -sNODERAWFS=1
                    --pre-js ${CMAKE_SOURCE_DIR}/web/node-env.js)
set_target_properties(cardova_tests PROPERTIES SUFFIX ".js")
