#pragma once

// Runs the benchmark and prints its figures, one per line; returns the exit code.
int RunScreenBench(int argc, char** argv);
