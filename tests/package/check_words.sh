#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What the program says about itself in every place a user or a package tool reads it: none of
# them may still say what stopped being true when computer seats came (one person at every seat,
# a program that never decides for a seat), and each must say what the program is now.
# Usage: check_words.sh <source directory>
set -uo pipefail
src=$1
failed=0
fail() { echo "FAILED: $*"; failed=1; }

places=(debian/control docs/quorlin.6 docs/quorlin-arena.6 docs/org.quorlin.quorlin.metainfo.xml
        res/MarlGame.html shell/org.quorlin.quorlin.desktop.in shell/command_line.cpp README.md)
stale=("operates every seat" "never decides for a seat" "runs the whole table"
       "you act for all four" "played from one screen" "operated by one person")
for place in "${places[@]}"; do
  [ -f "$src/$place" ] || { fail "$place is missing"; continue; }
  # Lines joined, so a phrase broken over two lines is found too; markup and roff escapes dropped.
  text=$(tr '\n' ' ' <"$src/$place" | sed -e 's/<[^>]*>//g' -e 's/\\-/-/g' -e 's/\\f[BIRP]//g' -e 's/  */ /g')
  for phrase in "${stale[@]}"; do
    grep -qiF -- "$phrase" <<<"$text" && fail "$place still says \"$phrase\""
  done
done

# What is true now, said where a user first reads about the program.
for place in debian/control docs/quorlin.6 docs/org.quorlin.quorlin.metainfo.xml res/MarlGame.html; do
  text=$(tr '\n' ' ' <"$src/$place" | sed -e 's/<[^>]*>//g' -e 's/  */ /g')
  grep -qiF "computer seats" <<<"$text" || fail "$place does not say that the computer plays seats"
  grep -qiF "one screen" <<<"$text" || fail "$place does not say that people can share one screen"
done
for place in debian/control docs/quorlin.6 docs/org.quorlin.quorlin.metainfo.xml; do
  grep -qF "quorlin-arena" "$src/$place" || grep -qF 'quorlin\-arena' "$src/$place" || fail "$place does not name the arena"
done
exit $failed
