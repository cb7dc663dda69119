#pragma once

namespace ui {

/// Runs the program: makes the application object and then runs runProgram.
int start(int& argc, char** argv);

/// Runs the program on the application object that exists: enters the COM apartment, sets the
/// title and the help file, creates Form1, Form2 and Form3, shows Form1 as the system's show
/// request asks, and runs the event loop until Form1 closes, whichever window is shown then.
int runProgram();

} // namespace ui
