/*
 * Passes the arguments on and makes the result the exit code.
 */
#include "wardexdaemon.h"

int main(int argc, char *argv[])
{
    return wardex::runWardex(argc, argv);
}
