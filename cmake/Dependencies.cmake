find_package(CLI11 REQUIRED)
find_package(CURL REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(OpenGL REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(PNG REQUIRED)
find_package(pugixml REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(Box2D REQUIRED IMPORTED_TARGET box2d)
pkg_check_modules(HttpLib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2)
# The sound mixer and the picture and font libraries are loaded while the game runs, so only their headers are needed
# here, which lie beside SDL's.
pkg_check_modules(SDLLoaded REQUIRED SDL2_mixer SDL2_image SDL2_ttf)
pkg_check_modules(WebP REQUIRED IMPORTED_TARGET libwebpdemux libwebp)

# The HTTP client loads libcurl at run time, so only its header is needed here.
add_library(CurlHeader INTERFACE)
target_include_directories(CurlHeader INTERFACE $<TARGET_PROPERTY:CURL::libcurl,INTERFACE_INCLUDE_DIRECTORIES>)

# The system's own interpreter is the one that sees the packaged Pillow and NumPy.
find_program(ZORVALA_PYTHON python3 HINTS /usr/bin REQUIRED)
