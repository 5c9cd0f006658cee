--version prints one line, the name and the version, with status 0.
=== args
--version
=== absent mekro.out
=== stdout
mekro 0.13
