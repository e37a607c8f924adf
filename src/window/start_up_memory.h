#pragma once

// Prepares the C library's heap for a quick start-up; call first thing in
// main, before the QApplication.
//
// At start-up the program fills several megabytes it has just allocated:
// the canvas of the client area, the toolkit's buffer of the window, the
// controls. Page by page that is well over a thousand page faults, and on a
// virtual machine each one costs microseconds, together more than building
// all the controls. So the heap is grown once, in one step large enough for
// the whole start-up, and that stretch is handed to the kernel as huge-page
// memory, where one fault fills two megabytes; large blocks are taken from
// the heap too instead of from a fresh mapping each. Where the kernel offers
// no huge pages, or the heap is not the C library's own (a sanitizer's),
// nothing changes but the block sizes.
namespace spektralyse {

void PrepareHeapForStartUp();

}  // namespace spektralyse
