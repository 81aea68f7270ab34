# Everything comes from the system; tools/packages.txt names the Debian packages.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(CLI11 REQUIRED)
pkg_check_modules(PLATFORM REQUIRED IMPORTED_TARGET
                  sdl2 SDL2_image glesv2 freetype2 fontconfig openal libcurl)
pkg_check_modules(SERVER REQUIRED IMPORTED_TARGET cpp-httplib sqlite3)
