# Third-party libraries, all from the system. scripts/setup installs them.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)

pkg_check_modules(Desktop REQUIRED IMPORTED_TARGET sdl2 SDL2_image freetype2 harfbuzz libwebp vorbisfile libsodium)
# Opened only when first used, or on a thread of their own, so only their headers are needed to build.
pkg_check_modules(LateDesktop REQUIRED libsecret-1 libnotify libcurl)
pkg_check_modules(Packs REQUIRED IMPORTED_TARGET libzip libxxhash)
pkg_check_modules(Unicode REQUIRED IMPORTED_TARGET icu-uc icu-i18n)
pkg_check_modules(Backend REQUIRED IMPORTED_TARGET sqlite3 libsodium zlib)
# Only their headers: Asio's event loop and Beast's HTTP parser.
find_package(Boost 1.74 REQUIRED)
if(KEENEYE_CHECKED OR KEENEYE_BENCH)
    # The tests' and the benchmarks' HTTP client.
    pkg_check_modules(HttpClient REQUIRED IMPORTED_TARGET cpp-httplib)
endif()
pkg_check_modules(Builder REQUIRED IMPORTED_TARGET librsvg-2.0 libwebp fluidsynth vorbisenc vorbis ogg freetype2)

link_libraries(Threads::Threads)
