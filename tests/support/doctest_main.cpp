// The one main() of every doctest program: command-line options such as
// --test-case=<name> pick the cases to run.
#define DOCTEST_CONFIG_IMPLEMENT_WITH_MAIN
#include <doctest/doctest.h>
