# The real window end to end: kw58 under a virtual X server, driven by xdotool and checked on
# screenshots. Skipped (status 77) when Xvfb is not installed.
find_package(X11)
if(X11_FOUND)
  add_executable(kw58_x11_tool ${CMAKE_CURRENT_SOURCE_DIR}/window/x11_tool.cpp)
  target_link_libraries(kw58_x11_tool PRIVATE X11::X11 kw58_warnings)
  add_test(NAME window.e2e
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/window_e2e.sh $<TARGET_FILE:kw58>
                   $<TARGET_FILE:kw58_x11_tool>)
  set_tests_properties(window.e2e PROPERTIES LABELS window SKIP_RETURN_CODE 77 TIMEOUT 180)
else()
  message(WARNING "libx11-dev not found: the end-to-end window test is not built")
endif()
