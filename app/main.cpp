#include "app/Cli.h"

int main(int argc, char** argv) { return iw::app::runCli(argc, argv); }
