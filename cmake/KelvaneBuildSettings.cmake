# Build-time settings that end up in the program as compile definitions.
set(KELVANE_VERSION_TEXT "1.1" CACHE STRING "Version text shown on the splash screen and stored in projects")
set(KELVANE_BUILD_TEXT "8.0.0.182" CACHE STRING "Build text shown in the status bar and stored in projects")
