--map with a file that cannot be read: a message and status 255.
=== args
--map=prog.s
=== mkdir dir.s
=== stdout
can't read the file to map "prog.s"
=== status
255
