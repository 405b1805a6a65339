#pragma once
// A number from 0 to 99,999,999 made of two draws of the program's
// pseudo-random generator (reseeded with the tick count between them); with
// a limit above 0 the result is taken modulo the limit.
int GetRandomNumber(int limit);
