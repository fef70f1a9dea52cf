#include "game_app.h"
#include "model/trace.h"
#include "toolkit/debug_channel.h"

CGameApp theApp;

int main(int argc, char** argv) {
    SetTraceSink(WriteDebugLine);
    return theApp.Run(argc, argv);
}
