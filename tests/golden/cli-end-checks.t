At the end of the run: two open conditional blocks give one "if without
endif", a label stack left non-empty gives "non empty special stack at end of
file". Both name the main file with the line number the reader left: one past
the last line. Text inside a disabled block does not move the label counter.
=== args
main.asm
=== file main.asm
x%%push%%
#ifdef A
#ifdef B
skipped %%next%%
#endif
#endif
y%%pcur%%
#ifdef C
#ifdef D
=== out
x
y__0
=== stdout
Working...
main.asm:10: if without endif
main.asm:10: non empty special stack at end of file
summary: 2 error(s)
=== status
255
