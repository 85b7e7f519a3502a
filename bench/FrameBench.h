#pragma once

// Runs the benchmark and prints its figures, one per line; returns the exit code.
int RunFrameBench(int argc, char** argv);
