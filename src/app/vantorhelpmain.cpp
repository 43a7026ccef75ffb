/*
 * Program entry point, which hands the arguments to vantorHelpMain() and returns its exit status.
 */
#include "app/vantorhelp.h"

int main(int argc, char **argv)
{
    return vantorHelpMain(argc, argv);
}
