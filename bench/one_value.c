/* The smallest program that does what `byteloom --print 255` does for a
 * well-formed value: the value in decimal, big-endian and little-endian
 * hexadecimal, one a line. The pace one call of byteloom is measured against. */
#include <stdio.h>
#include <stdlib.h>

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  const unsigned long long bits = (unsigned long long)strtoll(argv[1], NULL, 10);
  printf("%lld\n%016llX\n%016llX\n", (long long)bits, bits, (unsigned long long)__builtin_bswap64(bits));
  return 0;
}
