#!/usr/bin/env perl
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints the body of model/grapheme_table.cpp from the Unicode Character Database that comes with
# Perl: the Grapheme_Cluster_Break and Extended_Pictographic properties as one sorted list of
# ranges. Hangul syllables (LV, LVT) are left out: their class follows from their code point.
#   perl scripts/grapheme-table.pl > model/grapheme_table.cpp && clang-format -i model/grapheme_table.cpp
use strict;
use warnings;
use Unicode::UCD qw(prop_invlist);

my @classes = (
    [ 'GCB=CR', 'kCr' ], [ 'GCB=LF', 'kLf' ], [ 'GCB=Control', 'kControl' ], [ 'GCB=Extend', 'kExtend' ],
    [ 'GCB=ZWJ', 'kZwj' ], [ 'GCB=Regional_Indicator', 'kRegionalIndicator' ], [ 'GCB=Prepend', 'kPrepend' ],
    [ 'GCB=SpacingMark', 'kSpacingMark' ], [ 'GCB=L', 'kLeadingJamo' ], [ 'GCB=V', 'kVowelJamo' ],
    [ 'GCB=T', 'kTrailingJamo' ], [ 'Extended_Pictographic', 'kPictographic' ],
);
my %owner;
my @ranges;
for my $class (@classes) {
    my ($property, $name) = @$class;
    my @list = prop_invlist($property);
    for (my $i = 0; $i < @list; $i += 2) {
        my $last = $i + 1 < @list ? $list[$i + 1] - 1 : 0x10FFFF;
        for my $code ($list[$i] .. $last) {
            die sprintf("U+%04X is both %s and %s\n", $code, $owner{$code}, $name) if exists $owner{$code};
            $owner{$code} = $name;
        }
        push @ranges, [ $list[$i], $last, $name ];
    }
}
@ranges = sort { $a->[0] <=> $b->[0] } @ranges;

print "// SPDX-License-Identifier: GPL-3.0-or-later\n";
print "// The Grapheme_Cluster_Break and Extended_Pictographic classes of Unicode ", Unicode::UCD::UnicodeVersion(), ", as\n";
print "// ranges sorted by their first code point; code points in no range are of no class. Made by\n";
print "// scripts/grapheme-table.pl: run it again for a newer Unicode, do not edit by hand.\n";
print "#include \"model/grapheme_table.h\"\n\n";
print "const GraphemeRange kGraphemeRanges[] = {\n";
printf "    {0x%04X, 0x%04X, GraphemeClass::%s},\n", @$_ for @ranges;
print "};\n\n";
print "const std::size_t kGraphemeRangeCount = sizeof kGraphemeRanges / sizeof kGraphemeRanges[0];\n";
