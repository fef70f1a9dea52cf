# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the test scripts: what the sanitizers report and when they fail a test.
# ThreadSanitizer ends the program at its first report, with an exit status no test gives, and
# knows Qt's own threads from tests/tsan.supp.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export TSAN_OPTIONS=suppressions=$PWD/tests/tsan.supp:halt_on_error=1:exitcode=66:second_deadlock_stack=1
