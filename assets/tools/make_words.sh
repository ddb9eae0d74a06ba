#!/bin/sh
# Writes words_i.txt, the file the program reads, from its UTF-8 master:
# Windows-1252 with CRLF line ends, as a Windows text editor would save it.
# Run from anywhere; iconv fails (and nothing is written) if a character has
# no Windows-1252 code.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
tmp="$here/words_i.txt.tmp"
sed 's/\r$//; s/$/\r/' "$here/words_i.utf8.txt" | iconv -f UTF-8 -t WINDOWS-1252 > "$tmp"
mv "$tmp" "$here/words_i.txt"
